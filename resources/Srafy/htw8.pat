;; Dlažba, délky v jednotkách 2 cm
*MOZAIKA,Mozaika 4 x 4 cm
0, 0, 0, 0, 2
90, 0, 0, 0, 2
*KLINKER-NA-STOJATO,Klinker 20 x 5 cm na vazbu
0, 0, 0, 0, 2.5
90, 0, 0, 2.5, 5, 2.5, -2.5
*KOSTKY-DIAGONALNE,Drobné kostky 10 cm úhlopříčně
45, 0, 0, 0, 5
135, 0, 0, 2.5, 5, 5, -5
