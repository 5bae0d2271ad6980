NAME          WIDE RANGE                      
ROWS    
  N COST    
  L R       
COLUMNS 
    X         R          1.         
    X         COST       1.         
    Y         R          1.         
    Y         COST       1.         
RHS     
    RHS       R          1000000.   
RANGES  
    RANGES    R         ************
ENDATA  
