NAME          ROWS                            
ROWS    
  N OBJ     
  L C1      
  G C2      
  E C3      
  E R1      
  L R2      
  L R3      
  L R4      
  E R12     
  E R13     
  E R14     
  G R0      
  E R00     
  L RZ      
COLUMNS 
    X         RZ         1.         
    X         R0         1.         
    X         R12        3.         
    X         R3         1.         
    X         R2         1.         
    X         R1         1.         
    X         C3         1.         
    X         C2         1.         
    X         C1         1.         
    X         OBJ        2.50       
    Y         R00        1.         
    Y         R4         1.         
    Y         R2         1.         
    Y         R1        -1.         
    Y         C2        -1.         
    Y         C1         1.         
    Y         OBJ        007.       
    Z         R0         1.         
    Z         R1         1.         
RHS     
    RHS       C1         4.         
    RHS       C3         4.         
    RHS       R1         5.         
    RHS       R2         10.        
    RHS       R3         5.         
    RHS       R4         5.         
    RHS       R12        1.         
    RHS       R13        1.         
    RHS       R14        1.         
    RHS       R0         0.0        
    RHS       R00        00.        
ENDATA  
