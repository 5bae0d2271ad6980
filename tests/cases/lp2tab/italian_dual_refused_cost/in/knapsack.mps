NAME          KNAPSACK                        
ROWS    
  N VALUE   
  L WEIGHT  
  L PAIR    
  N SPARE   
COLUMNS 
    A         SPARE      1.         
    A         PAIR       1.         
    A         WEIGHT     2.         
    A         VALUE     -5.         
    B         PAIR       1.         
    B         WEIGHT     3.         
    B         VALUE     -4.         
    C         WEIGHT     1.         
    C         VALUE     -3.         
    D         SPARE      1.         
    D         WEIGHT     4.         
    D         VALUE     -7.         
RHS     
    RHS       WEIGHT     6.         
    RHS       PAIR       1.         
BOUNDS  
 BV BOUNDS    A       
 BV BOUNDS    B       
 BV BOUNDS    C       
 BV BOUNDS    D       
ENDATA  
