NAME          BOUNDS                          
ROWS    
  L R       
COLUMNS 
    X1        R          1.         
    X2        R          1.         
    X3        R          1.         
    X4        R          1.         
    X5        R          1.         
    X6        R          1.         
    X7        R          1.         
    X8        R          1.         
RHS     
    RHS       R          10.        
BOUNDS  
 UP BOUNDS    X1         30.        
 LO BOUNDS    X1         5.         
 FX BOUNDS    X2        -4.         
 UP BOUNDS    X3         7.         
 FR BOUNDS    X4      
 BV BOUNDS    X5      
 FR BOUNDS    X6      
 FX BOUNDS    X7         5.         
 LO BOUNDS    X8         2.5        
ENDATA  
