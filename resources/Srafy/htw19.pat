;; Ostatní, délky v jednotkách 2 cm
*GEOTEXTILIE,Geotextilie
0, 0, 0, 1, 2, 3, -1
90, 0, 0, 1, 2, 3, -1
*PLETIVO,Pletivo 5 x 5 cm
45, 0, 0, 0, 2.5
135, 0, 0, 0, 2.5
*SIT-PROTI-KRTKUM,Síť proti krtkům 2 cm
0, 0, 0, 0, 1
90, 0, 0, 0, 1
