#!/usr/bin/env python3
"""Writes the expected transcript of the scripted full run of work 7 (full_run.keys ->
full_run.out) and the pixel positions of its first measurements (full_run.points), worked
out here from the work's description: the generator, the polar normal numbers, the sums, the
elimination and the statistic in plain Python, and the screen texts typed from it.
Run from this folder: python3 make_expected.py"""
import math

CLOCK = (10, 20, 30, 40)  # the PROBLAB_CLOCK of the end-to-end runs
seed = 0


def randomize():
    global seed
    h, m, s, c = CLOCK
    seed = (65536 * (s * 256 + c) + (h * 256 + m)) % 2**32


def uniform():
    global seed
    seed = (seed * 134775813 + 1) % 2**32
    return seed / 2**32


def normal(mean, sd):
    while True:
        x = 2 * uniform() - 1
        y = 2 * uniform() - 1
        s = y * y + x * x
        if not (s >= 1 or s == 0):
            return x * math.sqrt(-2 * math.log(s) / s) * sd + mean


def points():
    t, out = -2.08, []
    for _ in range(50):
        t = t + 0.08
        out.append(t)
    return out


def poly(c, q, t):
    v = c[0]
    for k in range(1, q + 1):
        v = v * t + c[k]
    return v


def simulate(c, q, s):
    randomize()
    return [poly(c, q, t) + normal(0, s) for t in points()]


def fixed(v, w, d):
    return '%*.*f' % (w, d, v)


def sci12(v):
    return ('' if v < 0 else ' ') + '%.5E' % v


out = []


def line(text=''):
    out.append(text + '\n')


def write(text):
    out.append(text)


SHADE = '░' * 75


def reminder():
    line()
    line('     ПОЛУЧЕННЫЕ ДАННЫЕ ЗАНЕСИТЕ В СВОЙ КОНСПЕКТ !!')
    line('     Для продолжения работы нажмите клавишу <ВВОД>')


MENU = ['╔' + '═' * 54 + '╗ ',
        '║    1 - Моделирование исходных данных                 ║ ',
        '║' + ' ' * 54 + '║ ',
        '║    2 - Составление системы нормальных уравнений МНК  ║ ',
        '║' + ' ' * 54 + '║ ',
        '║    3 - Вычисление МНК-оценок параметров модели       ║ ',
        '║' + ' ' * 54 + '║ ',
        '║    4 - Проверка правильности выбора порядка модели   ║ ',
        '║' + ' ' * 54 + '║ ',
        '║    5 - Окончание работы                              ║ ',
        '║' + ' ' * 54 + '║ ',
        '╚' + '═' * 54 + '╝ ']


def menu(answer):
    write('\n' * 3 + 'Введите номер необходимого Вам этапа работы:' + '\n' * 2)
    for m in MENU:
        line(m)
    line(answer)  # the echo of the typed line


# Title screen
for _ in range(11):
    line(SHADE)
band = '░' * 12 + ' ' * 49 + '     ' + '░' * 9 + ' '
line(band)
line('░' * 12 + '          ЛАБОРАТОРНАЯ   РАБОТА   НОМЕР   7      ' + '     ' + '░' * 9 + ' ')
line(band)
for _ in range(5):
    line(SHADE)
line(('░' * 12 + ' Кафедра теории вероятностей  ЛКТ').ljust(63) + '░' * 12 + ' ')
for _ in range(5):
    line(SHADE)
write('                Для начала работы нажмите клавишу <ВВОД>')
# Task screen
write('\n' * 3 + '         М Е Т О Д  Н А И М Е Н Ь Ш И Х  К В А Д Р А Т О В' + '\n' * 2)
for t in ['         ЗАДАНИЕ:', '                 1. Провести моделирование измерений', '',
          '                 2. Методом наименьших квадратов построить',
          '                    полиномиальную аппроксимацию измеряемой',
          '                    зависимости', '',
          '                 3. С помощью критерия согласия проверить ги-',
          '                    потезу об адекватности найденной аппрок-',
          '                    симирующей модели']:
    line(t)
write('\n' * 2)
reminder()

# Stage 1: variant 1, sig 1.0: t^4 + t^3 + t^2 + t + 1
A = [1.0, 1, 1, 1, 1] + [0] * 6
P, sig = 4, 1.0
menu('1')
line('        1. МОДЕЛИРОВАНИЕ ИСХОДНЫХ ДАННЫХ')
write('\n' * 2)
line('            Введите номер своего варианта')
line()
line('1')
line()
line('Введите среднее кваадратическое отклонение ошибок')
line('измерений  sig  ( 0.5< sig < 2.0 ) ')
line('1.0')
line()
line(' Моделируется измерения некоторого полинома..... ')
line()
Y = simulate(A, P, sig)
line(SHADE)
line('        Смоделированы 50 следующих измерений:')
line()
for i in range(50):
    write(fixed(Y[i], 8, 3))
    if (i + 1) % 10 == 0:
        line()
line()
line('    Измерения производятся с шагом по аргументу 0.08')
line('    Первое измерение производится в точке t=-2.0')
line('    Ошибки измерений - независимые, гауссовские, центриро-')
line('    ванные случайные величины с общим средним квадратическим')
line('    отклонением' + fixed(sig, 8, 3))
line(SHADE)
reminder()
line()  # the line end of the noise-free evaluation before the plot

# Stage 2: P1 = 4
P1 = 4
menu('2')
line()
line('      2. СОСТАВЛЕНИЕ СИСТЕМЫ НОРМАЛЬНЫХ УРАВНЕНИЙ МНК')
write('\n' * 2)
line(' Введите предполагаемый порядок регрессии P1')
line('4')
T = points()
N = 2 * P1
S = [math.fsum(t ** j for t in T) for j in range(N + 1)]
M = [[S[N - i - j] for j in range(P1 + 1)] for i in range(P1 + 1)]
R = [math.fsum(y * t ** (P1 - i) for y, t in zip(Y, T)) for i in range(P1 + 1)]
line()
line(' Матрица  системы нормальных уравнений МНК')
line()
for row in M:
    line(''.join(sci12(v) + ' ' for v in row))
line('Правая часть системы нормальных уравнений МНК')
line()
write(''.join(sci12(v) + ' ' for v in R))
line()
reminder()

# Stage 3: the least-squares estimates, solved here with fractions-free Gauss-Jordan
menu('3')
write('\n' * 3)
line('      3.  РЕШЕНИЕ СИСТЕМЫ УРАВНЕНИЙ МНК')
n = P1 + 1
aug = [M[i][:] + [R[i]] for i in range(n)]
for k in range(n):
    piv = max(range(k, n), key=lambda r: abs(aug[r][k]))
    aug[k], aug[piv] = aug[piv], aug[k]
    for r in range(n):
        if r != k:
            f = aug[r][k] / aug[k][k]
            aug[r] = [a - f * b for a, b in zip(aug[r], aug[k])]
A1 = [aug[i][n] / aug[i][i] for i in range(n)]
line()
line(' Порядок аппроксимирующего полинома Р1= ' + '%3d' % P1)
line()
line(' Вектор оценок коэффициентов полинома, начиная')
line(' с коэффициента при старшей степени')
line()
for a in A1:
    line(fixed(a, 9, 3))
line()
reminder()
line()
YF = [poly(A1, P1, t) for t in T]

# Stage 4
menu('4')
write('\n' * 3)
line('      4. ПРОВЕРКА ПРАВИЛЬНОСТИ ВЫБОРА ПОРЯДКА МОДЕЛИ ')
line()
dof = 49 - P1
Sres = math.fsum(((y - v) / sig) ** 2 for y, v in zip(Y, YF)) / dof
F = ((Sres - 1) / math.sqrt(2 / dof)) ** 2
line()
line(' Значение статистики критерия проверки правильности ')
line(' выбранного Вами порядка полинома P=' + '%3d' % P1 + '  равно:')
line()
line('                      F=' + fixed(F, 12, 5))
line()
line(' Напомним, что в случае, когда выбранный Вами порядок')
line(' полинома совпадает с истинным порядком модели,')
line(' статистика критерия F имеет распределение хи-квадрат')
line(' с одной степенью свободы')
line()
line('    Сделайте вывод о правильности выбора порядка !')
reminder()

# Stage 5: P1 = P
menu('5')
write('\n' * 3)
line('      5. ОКОНЧАНИЕ РАБОТЫ И ПОДВЕДЕНИЕ ИТОГОВ...')
line()
line(' РАБОТУ МОЖНО ПРИЗНАТЬ УСПЕШНОЙ  !')
line()
line(' Истинный порядок полинома P= ' + '%3d' % P)
line(' Вектор коэффициентов полинома А')
for a in A[:P + 1]:
    line(fixed(a, 8, 3))
line(' Вектор коэффициентов Вашей оценки А1')
line(' начиная с коэффициента при старшей степени')
for a in A1[:P + 1]:
    line(fixed(a, 8, 3))
line()
line(' Для окончания работы нажмите на <ВВОД>')
line()
line('Желаете ли изменить точность измерений  sig ?')
line(' (да - введите 1, нет - введите 0)')
line('0')
for _ in range(10):
    line(SHADE)
line()
line('            ВЫПОЛНЕНИЕ   РАБОТЫ   ЗАКОНЧЕНО')
line()
line('            ЖЕЛАЕМ   ТВОРЧЕСКИХ   УСПЕХОВ !')
line()
for _ in range(10):
    line(SHADE)

keys = ['', '', '1', '1', '1.0', '', '', '2', '4', '', '3', '', '', '4', '', '5', '', '0', '']
with open('full_run.keys', 'w') as f:
    f.write(''.join(k + '\n' for k in keys))
with open('full_run.out', 'w') as f:
    f.write(''.join(out))


# Pixels of the plot (window columns 4..77 = pixels 32..623, rows 14..175; the world spans
# x -2.5..2.5 and y 10..-10 from the top): the first measurements, away from a rounding tie.
def pixel(x, y):
    px = 32 + (x + 2.5) / 5 * (623 - 32)
    py = 14 + (10 - y) / 20 * (175 - 14)
    return px, py


with open('full_run.points', 'w') as f:
    f.write('# x y pixels of measurements inside the plot, then of fitted values\n')
    for kind, values in (('point', Y), ('fit', YF)):
        written = 0
        for t, y in zip(T, values):
            px, py = pixel(t, y)
            if abs(px % 1 - 0.5) > 0.05 and abs(py % 1 - 0.5) > 0.05 and 14 <= py <= 175:
                f.write('%s %d %d\n' % (kind, round(px), round(py)))
                written += 1
            if written == 8:
                break
