# Production planning, the textbook example of production.lp in GLPK's
# modelling language, with its data in production.dat: two products made
# on three plants. A batch of a product earns its profit and takes hours in
# each plant; the plants have so many hours a week.
#
#   lp2tab --math production.mod --data production.dat | tabsolve
#
# Expected result: Profit = 36 (Make[door] = 2, Make[window] = 6); the
# last tableau of tabsolve shows -z = 36.

set PLANT;                              # the plants
set PROD;                               # the products
param hours{PLANT} >= 0;                # the hours of a plant in a week
param profit{PROD};                     # what a batch earns
param takes{PLANT, PROD} >= 0, default 0;  # the hours a batch takes in a plant

var Make{PROD} >= 0;                    # the batches made in a week

maximize Profit: sum{p in PROD} profit[p] * Make[p];

s.t. Time{k in PLANT}: sum{p in PROD} takes[k,p] * Make[p] <= hours[k];

printf "%d products on %d plants\n", card(PROD), card(PLANT);

end;
