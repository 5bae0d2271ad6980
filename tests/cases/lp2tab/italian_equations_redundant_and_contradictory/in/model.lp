\ e3 is twice e1; e4 has e1's left-hand side and another right-hand side.
Minimize
 obj: x + y
Subject To
 e1: x + y = 4
 e2: x - y = 0
 e3: 2 x + 2 y = 8
 e4: x + y = 5
End
