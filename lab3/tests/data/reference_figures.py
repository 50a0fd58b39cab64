# The figures of the run in full_run.keys, worked out apart from the program: the generator,
# the sample, its series, the estimates, the histogram with the bars of the first picture, and
# each hypothesis turn (with the exact normal distribution function). Every printed field is
# searched for in full_run.out.
#   python3 reference_figures.py '"10:20:30.40"' 3 '[(25,[1,3,5]),(30,[2])]'
import math, sys
from decimal import Decimal, ROUND_HALF_UP
M=2**32
class G:
    def __init__(s,seed): s.seed=seed
    def U(s):
        s.seed=(s.seed*134775813+1)%M
        return s.seed/M
def fx(v,w,d):
    q=Decimal(v).quantize(Decimal(1).scaleb(-d),rounding=ROUND_HALF_UP)
    t=format(q,'f')
    if t.startswith('-') and float(q)==0 and v>=0: t=t[1:]
    return t.rjust(w)
def Phi(x):  # the exact normal distribution function
    return 0.5*math.erfc(-x/math.sqrt(2))
def run(clock,V,passes):
    hh,mm,rest=clock.split(':'); ss,cc=rest.split('.')
    seed=65536*(int(ss)*256+int(cc))+(int(hh)*256+int(mm))
    g=G(seed)
    p=[0]*8; PL=PR=0
    for n,hyps in passes:
      p,PL,PR=onepass(g,V,n,hyps,p,PL,PR)
def onepass(g,V,n,hyps,p,PL,PR):
    law=(V%3)+1 if V>=3 else V+1
    mu=0.2*V-2.0; sg=0.1*V+0.5
    X=[]
    for i in range(n):
        if law==1:
            x=-6.0
            for k in range(12): x+=g.U()
            X.append(x*sg+mu)
        elif law==2: X.append((g.U()-0.5)*sg*math.sqrt(12.0)+mu)
        else: X.append(mu-math.log(1-g.U())*sg)
    print('sample', ''.join(fx(x,8,3) for x in X))
    S=sorted(X)
    print('series', ''.join(fx(x,8,3) for x in S))
    print('xmin', fx(S[0],8,4), 'xmax', fx(S[-1],8,4))
    s1=sum(S); s2=sum(x*x for x in S)
    if law==1: m=s1/n; s=math.sqrt(s2/n-m*m)
    elif law==2: m=(S[-1]+S[0])/2; s=(S[-1]-S[0])/math.sqrt(12.0)
    else: m=s1/n; s=m-S[0]
    print('m',fx(m,8,3),'D',fx(s*s,8,3),'s',fx(s,8,3))
    h=(S[-1]-S[0])/8; z=[S[0]]
    for k in range(8): z.append(z[-1]+h)
    cnt=[0]*8
    for x in S:  # the subinterval whose left edge is the last at or below x; xmax in the 8th
        cnt[max(k for k in range(8) if z[k]<=x)]+=1
    f=[c/n for c in cnt]; b=[v/h for v in f]
    for j in range(8): print('hist', fx(z[j],6,2)+';'+fx(z[j+1],6,2), fx(f[j],8,3), fx(b[j],8,3))
    # the picture: window 2 is pixel columns 32..623 by rows 14..175
    hm=max(b); x1=S[0]-3*h; x2=S[-1]+3*h
    mid=[round(32+((z[j]+z[j+1])/2-x1)/(x2-x1)*591) for j in range(8)]
    top=[round(14+(1.5*hm-b[j])/(1.5*hm)*161) for j in range(8)]
    print('picture middles', mid, 'tops', top)
    for H in hyps:
        if H==1: p=[Phi((z[j+1]-m)/s)-Phi((z[j]-m)/s) for j in range(8)]; PL=Phi((S[0]-m)/s); PR=1-Phi((S[-1]-m)/s)
        elif H==2: p=[0.125]*8; PL=PR=0
        elif H==3:
            x0=m-s; p=[math.exp(-(z[j]-x0)/s)-math.exp(-(z[j+1]-x0)/s) for j in range(8)]; PL=0; PR=math.exp(-(S[-1]-x0)/s)
        S_=0
        for j in range(8):
            S_=S_+(f[j]-p[j])**2/p[j] if p[j]>1e-7 else 1000
        G_=n*(S_+PR+PL)
        print('H',H,'p',[fx(v,8,3) for v in p],'PL',fx(PL,8,4),'PR',fx(PR,8,4),'g',fx(G_,7,3))
    return p,PL,PR
run(*[eval(a) for a in sys.argv[1:]])
