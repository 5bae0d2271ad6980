NAME          EXAMPLE MODEL                   
ROWS    
  N COST    
  L CAP1    
  G MIX     
  L RNG     
  L LNK     
COLUMNS 
    X1        LNK        1.         
    X1        MIX        1.         
    X1        CAP1       1.         
    X1        COST       3.         
    X2        RNG        1.         
    X2        MIX       -2.         
    X2        CAP1       1.         
    X2        COST       2.5        
    X3        RNG        1.         
    X3        MIX        1.         
    X3        COST      -1.         
    Y         LNK       -40.        
    Y         COST       10.        
RHS     
    RHS       CAP1       40.        
    RHS       RNG        20.        
RANGES  
    RANGES    RNG           15.00000
BOUNDS  
 UP BOUNDS    X1         30.        
 FR BOUNDS    X3      
 BV BOUNDS    Y       
ENDATA  
