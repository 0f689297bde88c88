;; Střešní krytina, délky v milimetrech
*TASKY-BOBROVKY,Bobrovky s hrotem 180 mm, řádky 150 mm
0, 0, 0, 0, 150
90, 0, 0, 150, 90, 150, -150
45, 0, 150, 169.705627, 42.426407, 63.63961, -572.756493
315, 135, 195, 466.690476, 42.426407, 63.63961, -572.756493
*TASKY-DRAZKOVE,Drážkové tašky 300 x 330 mm
0, 0, 0, 0, 330
90, 0, 0, 0, 300
90, 40, 0, 0, 300, 290, -40
*PLECH-TRAPEZOVY,Trapézový plech, vlna 200 mm
90, 0, 0, 0, 200
90, 40, 0, 0, 200
90, 100, 0, 0, 200, 100, -100
*SINDEL,Šindel 330 mm, řádky 145 mm
0, 0, 0, 0, 145
90, 0, 0, 145, 165, 145, -145
*BRIDLICE,Břidlice kosočtvercová 300 mm
45, 0, 0, 0, 212.132
135, 0, 0, 0, 212.132
