\ every kind of row, bound and sense
Maximize
 profit: 3 a + 2 b + c + 4 d + 5 e
Subject To
 cap: a + b + c <= 10
 need: a - b >= -4
 mix: b + d = 3
 band: a + e >= -2
 neg: c - e <= -1
Bounds
 a <= 6
 -3 <= b <= 5
 c free
 -inf <= d <= 2
 e = 1.5
End
