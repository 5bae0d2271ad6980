set F;
param cost{F};
param protein{F};
var buy{F} >= 0;
minimize Cost: sum{f in F} cost[f] * buy[f];
s.t. Protein: sum{f in F} protein[f] * buy[f] >= 10;
printf "foods: %d\n", card(F);
end;
