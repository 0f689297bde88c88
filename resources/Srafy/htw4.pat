;; Cihly, délky v jednotkách 25 cm
*ZDIVO-CIHELNE,Cihelné zdivo v řezu
45, 0, 0, 0, 0.4
*ZDIVO-CIHELNE-HUSTE,Cihelné zdivo v řezu, hustě
45, 0, 0, 0, 0.2
*CIHLY-DLAZBA,Cihelná dlažba na plocho 25 x 12 cm
0, 0, 0, 0, 0.5
90, 0, 0, 0.5, 0.5, 0.5, -0.5
*CIHLY-KOSTKA,Cihly na kostku (dvojice)
0, 0, 0, 0, 1
90, 0, 0, 0, 1
0, 0, 0.5, 1, 1, 1, -1
90, 1.5, 0, 1, 1, 1, -1
