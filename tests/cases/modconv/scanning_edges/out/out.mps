NAME          Production plan, week 12 ! note 
ROWS    
  L R1      
  G R2      
COLUMNS 
    X1        R2         40.        
    X1        R1         40.        
    X2        R1        -40.        
    X3        R1        -40.        
    X_1       R1         3.1.4      
    A1B2C3D4  R2         1.         
RHS     
    RHS       R1         0012.      
    RHS       R2        -.5         
BOUNDS  
 BV BOUNDS    X_1     
 BV BOUNDS    A1B2C3D4
ENDATA  
