NAME          BLANKS
ROWS
 N  COST
 L  MY ROW
COLUMNS
    X 1       COST               1.0   MY ROW             1.0
RHS
    RHS       MY ROW             4.0
BOUNDS
 UP BND       X 1                3.0
 LO BND       X 1                5.0
ENDATA
