Minimize
 obj: x1 + x2
Subject To
 c1: x1 - x2 >= 1
Bounds
 x1 free
End
