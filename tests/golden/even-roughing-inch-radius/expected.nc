(Taper to be Machined = Shank )
(Start Point X0.5500 Z0.0000)
(Clearances X0.04 Z0.04)
(Depth of Cut    Roughing:0.02    Finish:0.002)
(The Work is faced to Z = -0.0200)
(Set Absolute Units, Set Units, Set Diameter/Radius Mode, Set Feedrate Mode)
G90 G20 G8 G95 
(Rapid Move to waypoint to avoid work/tooling)
G00 X4.0000 Z2.0000
(Rapid Move to start point + X Clearance + Z Clearance)
G00 X0.5900 Z0.0400
F0.004
(Facing End of work while at max diameter for max stiffness)
(Facing goes 0.0020 past Lathe CL to cut off centre pip)
(Face Roughing Loop 1 )
G00 X0.5900 Z-0.0180
G01 X-0.0020 Z-0.0180
G00 X0.0400 Z0.0220
G00 X0.5900 Z0.0220
(Face Finishing Cut)
G00 X0.5900 Z-0.0200
G01 X-0.0020 Z-0.0200
G01 X0.0400 Z0.0200
G00 X0.5500 Z0.0200
(Taper Roughing Loop 1 )
G00 X0.5303 Z0.0200
G01 X0.5303 Z-0.0200
G01 X0.5500 Z-0.8223
G00 X0.5900 Z-0.7823
G00 X0.5703 Z0.0200
(Taper Roughing Loop 2 )
G00 X0.5105 Z0.0200
G01 X0.5105 Z-0.0200
G01 X0.5500 Z-1.6247
G00 X0.5900 Z-1.5847
G00 X0.5505 Z0.0200
(Taper Roughing Loop 3 )
G00 X0.4908 Z0.0200
G01 X0.4908 Z-0.0200
G01 X0.5500 Z-2.4270
G00 X0.5900 Z-2.3870
G00 X0.5308 Z0.0200
(Taper Roughing Loop 4 )
G00 X0.4710 Z0.0200
G01 X0.4710 Z-0.0200
G01 X0.5500 Z-3.2294
G00 X0.5900 Z-3.1894
G00 X0.5110 Z0.0200
(Taper Roughing Loop 5 )
G00 X0.4513 Z0.0200
G01 X0.4513 Z-0.0200
G01 X0.5312 Z-3.2680
G00 X0.5712 Z-3.2280
G00 X0.4913 Z0.0200
(Taper Roughing Loop 6 )
G00 X0.4315 Z0.0200
G01 X0.4315 Z-0.0200
G01 X0.5115 Z-3.2680
G00 X0.5515 Z-3.2280
G00 X0.4715 Z0.0200
(Taper Roughing Loop 7 )
G00 X0.4118 Z0.0200
G01 X0.4118 Z-0.0200
G01 X0.4917 Z-3.2680
G00 X0.5317 Z-3.2280
G00 X0.4518 Z0.0200
(Taper Roughing Loop 8 )
G00 X0.3920 Z0.0200
G01 X0.3920 Z-0.0200
G01 X0.4720 Z-3.2680
G00 X0.5120 Z-3.2280
G00 X0.4320 Z0.0200
(Taper Finishing Cut)
G00 X0.39000 Z0.02000
G01 X0.39000 Z-0.02000
G01 X0.47000 Z-3.27000
G01 X0.59000 Z-3.27000
G00 X0.5900 Z-3.2300
(Footer)
G28
M30
(End of Footer)
