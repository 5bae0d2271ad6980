# A transportation problem, the one of transport.lp in GLPK's modelling
# language, its data section after the model: two plants supply three
# markets at the least cost. x[i,j] is what plant i ships to market j.
#
#   lp2tab --math transport.mod | tabsolve
#
# Expected result: cost = 465; the last tableau of tabsolve shows
# -z = -465.

set I;                          # the plants
set J;                          # the markets
param supply{I} >= 0;           # what a plant makes
param demand{J} >= 0;           # what a market needs
param c{I, J};                  # the cost of shipping a unit

var x{I, J} >= 0;

minimize cost: sum{i in I, j in J} c[i,j] * x[i,j];

s.t. plant{i in I}: sum{j in J} x[i,j] <= supply[i];
s.t. market{j in J}: sum{i in I} x[i,j] >= demand[j];

data;

set I := p1 p2;
set J := m1 m2 m3;

param supply := p1 20  p2 30;
param demand := m1 10  m2 25  m3 15;

param c :  m1  m2  m3 :=
  p1        8   6  10
  p2        9  12  13 ;

end;
