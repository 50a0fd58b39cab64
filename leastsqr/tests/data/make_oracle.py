#!/usr/bin/env python3
"""Writes oracle.txt: least-squares fits of the six families worked out here, in plain
Python, from the description of the unit (transforms, basis tables, normal equations,
elimination with partial pivoting, fitted values, accuracy, back-transformed coefficients),
for the data files of several variants and a few hand-made tables of the failing cases.

The variant data are made here as the generator makes them with the clock 10:20:30.40;
with a folder of files written by the built vargen under that clock,
  python3 make_oracle.py --check DIR
compares them line by line instead of writing the fixture.
Run from this folder: python3 make_oracle.py  (writes oracle.txt)

oracle.txt, one record a line, '#' starts a comment:
  data NAME COUNT x1 y1 x2 y2 ...      the table (the numbers as text, read as doubles)
  fit NAME FAMILY TERMS ERROR SD VARIANCE A1 .. A6
SD and VARIANCE are '-' when ERROR is not 0 (they are not set then); A1..A6 is the
solution after the call (all 0 on an error)."""
import math
import sys
from fractions import Fraction

ROW_SIZE = 6


def nearest_real48(value):
    """The 6-byte real nearest to value: 40 significant bits (39 stored, one hidden)."""
    f = Fraction(value)
    e = 0
    while f >= 1:
        f /= 2
        e += 1
    while f < Fraction(1, 2):
        f *= 2
        e -= 1
    m = round(f * 2**40)  # ties to even; 1E-7 is no tie
    return float(Fraction(m, 2**40) * Fraction(2) ** e)


NEARLY_ZERO = nearest_real48(Fraction(1, 10**7))

# ---------------------------------------------------------------- the generator's data

CLOCK = (10, 20, 30, 40)
seed = 0


def randomize():
    global seed
    h, m, s, c = CLOCK
    seed = (65536 * (s * 256 + c) + (h * 256 + m)) % 2**32


def uniform():
    global seed
    seed = (seed * 134775813 + 1) % 2**32
    return seed / 2**32


VARIANT = {
    1: lambda x: 5.1 * math.cos(math.pi * x / 40) + math.sin(math.pi * x / 20) - 0.33,
    2: lambda x: 2.2 - 14.7 * math.exp(-0.27 * x),
    3: lambda x: 1 / (0.3 * x + 0.22),
    4: lambda x: 2.33 - 2.15 * x + 1.5 * (0.25 * x) ** 2 - 1.2 * math.sin(2 * x),
    5: lambda x: 3.12 * math.sin(x),
    6: lambda x: 0.17 * math.log(1.27 * x + 0.001) + 1.2,
    7: lambda x: 1.25 * math.exp(-0.253 * x) + 2.124,
    8: lambda x: 1 - 0.25 * math.sin(1.1 * x) + 0.7 * math.cos(x) - 0.5 * math.sin(2.2 * x),
    9: lambda x: math.exp(-0.5 * x) + 2.1 - 0.275 * math.cos(3 * x),
    10: lambda x: 2 * math.sin(0.05 * x) / math.cos(0.05 * x) - math.exp(0.05 * x),
}


def sci(value, digits):
    """Scientific form with `digits` significant digits: sign position, d.ddd, E, +/-, 2 digits."""
    text = "%.*E" % (digits - 1, value)
    return text if text.startswith("-") else " " + text


def variant_lines(n):
    """The 20 lines of the data file of variant n, as the generator writes them."""
    randomize()
    x = [0.001]
    for _ in range(19):
        x.append(x[-1] + 1)
    y = [VARIANT[n](v) for v in x]
    mx = min([v for v in x if v < 0], default=0)
    my = min([v for v in y if v < 0], default=0)
    x = [v - mx for v in x]
    y = [v - my for v in y]
    lines = []
    for xi, yi in zip(x, y):
        lines.append(sci(xi, 2) + " " + sci(yi + uniform(), 4))
    return lines


def variant_table(n):
    pairs = [line.split() for line in variant_lines(n)]
    return [p[0] for p in pairs], [p[1] for p in pairs]


# ---------------------------------------------------------------- the least-squares unit

def transform(fit, x, y):
    """-> (error, w, z, multiplier, constant)"""
    n = len(x)
    if fit == "Poly":
        xmin = xmax = x[0]
        for v in x[1:]:
            if v < xmin:
                xmin = v
            if v > xmax:
                xmax = v
        m = 2 / (xmax - xmin)
        c = -m * (xmax + xmin) / 2
        return 0, [m * v + c for v in x], list(y), m, c
    if fit in ("Fourier", "User"):
        return 0, list(x), list(y), 0.0, 0.0
    if fit == "Power":
        m = -1.0 if y[0] < 0 else 1.0
        w, z = [], []
        for i in range(n):
            if not (x[i] > 0 and m * y[i] > 0):
                return 3, w, z, m, 0.0
            w.append(math.log(x[i]))
            z.append(math.log(m * y[i]))
        return 0, w, z, m, 0.0
    if fit == "Expo":
        m = -1.0 if y[0] < 0 else 1.0
        z = []
        for i in range(n):
            if not (m * y[i] > 0):
                return 3, list(x), z, m, 0.0
            z.append(math.log(m * y[i]))
        return 0, list(x), z, m, 0.0
    if fit == "Log":
        m = -1.0 if x[0] < 0 else 1.0
        w = []
        for i in range(n):
            if not (m * x[i] > 0):
                return 3, w, list(y), m, 0.0
            w.append(math.log(m * x[i]))
        return 0, w, list(y), m, 0.0
    raise ValueError(fit)


def basis(fit, w, terms):
    """-> (rows of basis values, the number of terms for the rest of the call)"""
    if fit in ("Power", "Expo"):
        return [[1.0, v] for v in w], 2
    if fit == "Log":
        return [[v, 1.0] for v in w], 2
    table = []
    for v in w:
        b = [0.0] * (terms + 1)  # b[1..terms]
        if fit == "Poly":
            b[1] = 1.0
            if terms >= 2:
                b[2] = v
            for j in range(3, terms + 1):
                b[j] = 2 * v * b[j - 1] - b[j - 2]
        elif fit == "User":
            b[1] = 1.0
            for j in range(2, terms + 1):
                b[j] = b[j - 1] * v
        elif fit == "Fourier":
            b[1] = 1.0
            if terms >= 2:
                b[2] = math.cos(v)
            if terms >= 3:
                b[3] = math.sin(v)
            for j in range(4, terms + 1):
                if j % 2 == 0:
                    b[j] = b[j - 2] * b[2] - b[j - 1] * b[3]
                else:
                    b[j] = b[j - 2] * b[2] + b[j - 3] * b[3]
        table.append(b[1:])
    return table, terms


def normal_equations(bas, z, n):
    coef = [[0.0] * ROW_SIZE for _ in range(ROW_SIZE)]
    const = [0.0] * ROW_SIZE
    for row in range(n):
        s = 0.0
        for i in range(len(z)):
            s = s + bas[i][row] * z[i]
        const[row] = s
        for col in range(row, n):
            s = 0.0
            for i in range(len(z)):
                s = s + bas[i][row] * bas[i][col]
            coef[row][col] = s
            coef[col][row] = s
    return coef, const


def partial_pivoting(dimen, coefficients, constants, solution):
    """-> error code (0, 1, 2); solution is written only on success."""
    a = [list(r) for r in coefficients]
    c = list(constants)
    if dimen < 1:
        return 1
    if dimen == 1:
        if abs(a[0][0]) < NEARLY_ZERO:
            return 2
        solution[0] = c[0] / a[0][0]
        return 0
    error = 0
    ref = -1
    while error == 0 and ref < dimen - 2:
        ref += 1
        # Pivot
        prow = ref
        for row in range(ref + 1, dimen):
            if abs(a[row][ref]) > abs(a[prow][ref]):
                prow = row
        if prow != ref:
            a[prow], a[ref] = a[ref], a[prow]
            c[prow], c[ref] = c[ref], c[prow]
        elif abs(a[ref][ref]) < NEARLY_ZERO:
            error = 2
        if error == 0:
            for row in range(ref + 1, dimen):
                if abs(a[row][ref]) > NEARLY_ZERO:
                    mult = -a[row][ref] / a[ref][ref]
                    for t in range(dimen):
                        a[row][t] = a[row][t] + mult * a[ref][t]
                    c[row] = c[row] + mult * c[ref]
    if abs(a[dimen - 1][dimen - 1]) < NEARLY_ZERO:
        error = 2
    if error != 0:
        return error
    for term in range(dimen - 1, -1, -1):
        s = 0.0
        for row in range(term + 1, dimen):
            s = s + a[term][row] * solution[row]
        solution[term] = (c[term] - s) / a[term][term]
    return 0


def chebyshev_to_powers(c, n, m, k):
    """Chebyshev coefficients c[0..n-1] of T(t)(m*x + k) -> coefficients of x^0..x^(n-1)."""
    u = [0.0] * (n + 1)
    v = [0.0] * (n + 1)
    out = [0.0] * n
    for p in range(1, n + 1):
        s = 0.0
        if p > 1:
            v[p - 1] = 0.0
        for t in range(p, n + 1):
            if t == 1:
                v[1] = 1.0
            elif t == 2:
                v[2] = k if p == 1 else m
            else:
                v[t] = 2 * k * v[t - 1] + 2 * m * u[t - 1] - v[t - 2]
            s = s + c[t - 1] * v[t]
        out[p - 1] = s
        u = list(v)
    return out


def least_squares(fit, x, y, terms):
    """-> (error, solution[6], sd or None, variance or None)"""
    npts = len(x)
    error = 0
    if npts < 2:
        error = 1
    if terms <= 0:
        error = 2
    if npts < terms:
        error = 3
    solution = [0.0] * ROW_SIZE
    if error == 0:
        error, w, z, mult, const = transform(fit, x, y)
    if error != 0:
        return error, solution, None, None
    bas, n = basis(fit, w, terms)
    coef, rhs = normal_equations(bas, z, n)
    code = partial_pivoting(n, coef, rhs, solution)
    if code == 2:
        code = 4
    if code != 0:
        return code, [0.0] * ROW_SIZE, None, None
    total = 0.0
    for i in range(npts):
        f = 0.0
        for j in range(n):
            f = f + solution[j] * bas[i][j]
        if fit in ("Power", "Expo"):
            f = mult * math.exp(f)
        r = f - y[i]
        total = total + r * r
    sd = 0.0 if npts == n else math.sqrt(total / (npts - n))
    if fit == "Poly":
        solution[:n] = chebyshev_to_powers(solution, n, mult, const)
    elif fit in ("Power", "Expo"):
        solution[0] = mult * math.exp(solution[0])
    elif fit == "Log":
        solution[1] = mult * math.exp(solution[1] / solution[0])
    return 0, solution, sd, total


# ---------------------------------------------------------------- the cases

FAMILIES = ("Poly", "Fourier", "Power", "Expo", "Log", "User")
VARIANTS = (2, 3, 5, 6, 7, 10)


def cases():
    """-> list of (name, xs as text, ys as text, [(family, terms), ...])"""
    out = []
    every = [(f, t) for f in FAMILIES for t in range(1, 7)]
    for n in VARIANTS:
        xs, ys = variant_table(n)
        out.append(("V%d" % n, xs, ys, every))
    xs7, ys7 = variant_table(7)
    # One measured value that the logarithm cannot take (0), then all values negative.
    zero = list(ys7)
    zero[4] = "0.0"
    out.append(("V7ZeroY", xs7, zero, [(f, 2) for f in FAMILIES]))
    negy = [("-" + v.strip()) for v in ys7]
    out.append(("V7NegY", xs7, negy, [(f, 2) for f in FAMILIES] + [("Poly", 4), ("User", 4)]))
    # Mixed signs of y that start negative; negative and mixed abscissas.
    mixed = list(negy)
    mixed[9] = ys7[9].strip()
    out.append(("V7MixedY", xs7, mixed, [("Power", 2), ("Expo", 2), ("Log", 2), ("User", 3)]))
    negx = [("-" + v.strip()) for v in xs7]
    out.append(("V7NegX", negx, ys7, [(f, 2) for f in FAMILIES] + [("Fourier", 5)]))
    mixx = list(negx)
    mixx[19] = xs7[19].strip()
    out.append(("V7MixedX", mixx, ys7, [("Log", 2), ("Power", 2), ("Poly", 3)]))
    # The first six points of variant 4: as many terms as points, then one too many.
    xs4, ys4 = variant_table(4)
    out.append(("V4First6", xs4[:6], ys4[:6],
                [(f, t) for f in ("Poly", "Fourier", "User") for t in (5, 6)]
                + [("Power", 6), ("Expo", 2)]))
    out.append(("V4First5", xs4[:5], ys4[:5], [("Poly", 6), ("Fourier", 6), ("User", 6)]))
    # Counts: one point, two points, no points; no terms and a negative count.
    out.append(("One", ["1"], ["2"], [("Poly", 1), ("Poly", 0), ("Poly", 2), ("Log", 2)]))
    out.append(("Two", ["1", "3"], ["2", "5"],
                [("Poly", 2), ("User", 2), ("Power", 2), ("Power", 3), ("Expo", 1),
                 ("Log", 1), ("Fourier", 0), ("User", -1)]))
    out.append(("None", [], [], [("Poly", 0), ("User", 1)]))
    # y = 2 ln(3 x) at x = 1..10.
    lx = [str(i) for i in range(1, 11)]
    ly = [repr(2 * math.log(3 * i)) for i in range(1, 11)]
    out.append(("Log2Ln3x", lx, ly, [("Log", 2)]))
    # x = k pi: the sine column vanishes.
    px = [repr(k * math.pi) for k in range(1, 9)]
    py = [repr(1 + 0.5 * (-1) ** k + 0.1 * k) for k in range(1, 9)]
    out.append(("KPi", px, py, [("Fourier", t) for t in range(1, 7)]))
    # All abscissas equal: the power polynomial is singular beyond the constant.
    ex = ["2"] * 5
    ey = ["1", "2", "4", "3", "5"]
    out.append(("SameX", ex, ey, [("User", 1), ("User", 2), ("User", 4), ("Fourier", 3)]))
    return out


def number(v):
    return repr(float(v))


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        bad = 0
        for n in range(1, 11):
            with open("%s/%d" % (sys.argv[2], n), newline="") as f:
                got = f.read().split("\r\n")
            want = variant_lines(n)
            if got[:-1] != want or got[-1] != "":
                bad += 1
                for g, w in zip(got, want):
                    if g != w:
                        print("variant %d: file %r, here %r" % (n, g, w))
        print("variants differing:", bad)
        return 1 if bad else 0
    lines = ["# Least-squares fits worked out by make_oracle.py; see its header for the layout."]
    for name, xs, ys, fits in cases():
        lines.append(" ".join(["data", name, str(len(xs))] + [t for p in zip(xs, ys) for t in p]))
        x = [float(v) for v in xs]
        y = [float(v) for v in ys]
        for fam, terms in fits:
            err, sol, sd, var = least_squares(fam, x, y, terms)
            row = ["fit", name, fam, str(terms), str(err),
                   "-" if sd is None else number(sd), "-" if var is None else number(var)]
            lines.append(" ".join(row + [number(v) for v in sol]))
    with open("oracle.txt", "w") as f:
        f.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
