;; Geometrické šrafy, délky v jednotkách 0,5 m
*KOSOCTVERCE-VELKE,Kosočtverce 1 x 0,5 m
26.565051, 0, 0, 0.894428, 0.447214
153.434949, 0, 0, 0.894428, 0.447214
*TROJUHELNIKY-VELKE,Trojúhelníky 1 m
0, 0, 0, 1, 1.732051
60, 0, 0, 1, 1.732051
120, 0, 0, 1, 1.732051
*CTVERCE-V-CTVERCI,Čtverce ve čtvercích 1 m
0, 0, 0, 0, 2
90, 2, 0, 0, 2
180, 2, 2, 0, 2
270, 0, 2, 0, 2
0, 0.5, 0.5, 0, 2, 1, -1
90, 1.5, 0.5, 0, 2, 1, -1
180, 1.5, 1.5, 0, 2, 1, -1
270, 0.5, 1.5, 0, 2, 1, -1
