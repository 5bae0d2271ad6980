Minimize
 obj: x
Subject To
 c1: 2 x >= 3
Bounds
 x >= 0.5
General
 x
End
