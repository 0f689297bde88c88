;; Cihly, délky v milimetrech
*CIHLY-VAZBA,Bìhounová vazba 290 x 65 mm
0, 0,0, 0,75
90, 0,0, 75,150, 75,-75
90, 150,0, 75,150, -75,75
*CIHLY-KOLMO,Vazba na stojato
90, 0,0, 0,75
0, 0,0, 150,75, 75,-75
