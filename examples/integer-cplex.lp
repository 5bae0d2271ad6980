\ A small integer program that Gomory's cuts solve, in the CPLEX LP format
\ (lp2tab --cplex --gomory reads it). The optimum without the integer
\ condition, x1 = 9/4, x2 = 15/4 with z = 165/4, rounds to no good point:
\ the integer optimum lies elsewhere.
\
\ Expected result: x1 = 0, x2 = 5, z = 40; the last tableau of tabsolve
\ shows -z = 40, then INTEGER SOLUTION FOUND.
Maximize
 z: 5 x1 + 8 x2
Subject To
 c1: x1 + x2 <= 6
 c2: 5 x1 + 9 x2 <= 45
General
 x1 x2
End
