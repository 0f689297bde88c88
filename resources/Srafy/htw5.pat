;; Dlažba, délky v metrech
*DLAZBA-20,Ètvercová dlažba 20 x 20 cm
0, 0,0, 0,0.2
90, 0,0, 0,0.2
*DLAZBA-30-15,Obdélníková dlažba 30 x 15 cm na vazbu
0, 0,0, 0,0.15
90, 0,0, 0.15,0.3, 0.15,-0.15
*KOSTKY,Kostky 10 x 10 cm
0, 0,0, 0,0.1
90, 0,0, 0,0.1
