;; Ostatní, délky v metrech
*PARKOVANI,Parkovací stání 2,5 x 5 m
90, 0, 0, 5, 2.5, 5, -1
0, 0, 0, 0, 6, 2.5, 0
*ZAKAZANA-PLOCHA,Zakázaná plocha, šikmé pruhy
45, 0, 0, 0, 0.5
45, 0, 0.1, 0, 0.5
*VODNI-PLOCHA,Vodní plocha, dlouhé čárky
0, 0, 0, 0.9, 0.5, 1.5, -0.5
0, 0.3, 0.25, 0.9, 0.5, 0.6, -1.4
