* comment line

 , ,
   ! only a note
NAME LINE
