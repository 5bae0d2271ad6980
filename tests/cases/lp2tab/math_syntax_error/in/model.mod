var x >= 0;
maximize z: 3 x;
s.t. c: x <= 4;
end;
