NAME          BIN                             
ROWS    
  L R       
COLUMNS 
    X1        R          1.         
    X2        R          1.         
RHS     
    RHS       R          1.         
BOUNDS  
 BV BOUNDS    X1      
 BV BOUNDS    X2      
ENDATA  
