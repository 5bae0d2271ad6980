NAME          ZERO                            
ROWS    
  L R1      
  L R2      
COLUMNS 
    X         R2         1.         
    X         R1         1.         
RHS     
RANGES  
    RANGES    R1             5.00000
    RANGES    R2             5.00000
ENDATA  
