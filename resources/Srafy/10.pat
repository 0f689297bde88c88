;; Pravoúhlé mřížky, délky v decimetrech
*MRIZKA-10,Mřížka 10 x 10 cm
0, 0, 0, 0, 1
90, 0, 0, 0, 1
*MRIZKA-50,Mřížka 50 x 50 cm
0, 0, 0, 0, 5
90, 0, 0, 0, 5
*MRIZKA-100,Mřížka 1 x 1 m
0, 0, 0, 0, 10
90, 0, 0, 0, 10
*MRIZKA-OBDELNIKY,Mřížka 20 x 10 cm
0, 0, 0, 0, 1
90, 0, 0, 0, 2
*MRIZKA-DVOJITA,Dvojitá mřížka 50 cm
0, 0, 0, 0, 5
0, 0, 0.5, 0, 5
90, 0, 0, 0, 5
90, 0.5, 0, 0, 5
*MRIZKA-CARKOVANA,Čárkovaná mřížka 25 cm
0, 0, 0, 0, 2.5, 1.5, -1
90, 0, 0, 0, 2.5, 1.5, -1
