(Taper to be Machined = MT 3 )
(Start Point X30.0000 Z0.0000)
(Clearances X1.00 Z1.00)
(Depth of Cut    Roughing:1.50    Finish:0.10)
(The Work is faced to Z = -1.0000)
(Tool nose radius 0.40 tip 3: the finishing cut compensated by the control)
(Set Absolute Units, Set Units, Set Diameter/Radius Mode, Set Feedrate Mode)
G90 G21 G7 G94 
(Rapid Move to start point + X Clearance + Z Clearance)
G00 X31.0000 Z1.0000
F120
(Facing End of work while at max diameter for max stiffness)
(Facing goes 0.1000 past Lathe CL to cut off centre pip)
(Face Roughing Loop 1 )
G00 X31.0000 Z0.0000
G01 X-0.9000 Z0.0000
G00 X1.0000 Z1.0000
G00 X31.0000 Z1.0000
(Face Roughing Loop 2 )
G00 X31.0000 Z-0.9000
G01 X-0.9000 Z-0.9000
G00 X1.0000 Z0.1000
G00 X31.0000 Z0.1000
(Face Finishing Cut)
G00 X31.0000 Z-1.0000
G01 X-0.9000 Z-1.0000
G01 X1.0000 Z0.0000
G00 X30.0000 Z0.0000
(Taper Roughing Loop 1 )
G00 X27.9297 Z0.0000
G01 X27.9297 Z-1.3900
G01 X29.9802 Z-1.0000
G00 X30.9802 Z0.0000
G00 X28.9102 Z0.0000
(Taper Roughing Loop 2 )
G00 X25.8597 Z0.0000
G01 X25.8597 Z-1.3900
G01 X29.9802 Z-42.2435
G00 X30.9802 Z-41.2435
G00 X26.8402 Z0.0000
(Taper Roughing Loop 3 )
G00 X23.7897 Z0.0000
G01 X23.7897 Z-1.3900
G01 X27.9861 Z-84.9000
G00 X28.9861 Z-83.9000
G00 X24.7701 Z0.0000
(Taper Roughing Loop 4 )
G00 X21.7197 Z0.0000
G01 X21.7197 Z-1.3900
G01 X25.9161 Z-84.9000
G00 X26.9161 Z-83.9000
G00 X22.7001 Z0.0000
(Taper Roughing Loop 5 )
G00 X19.9979 Z0.0000
G01 X19.9979 Z-1.3900
G01 X24.1943 Z-84.9000
G00 X25.1943 Z-83.9000
G00 X20.9784 Z0.0000
(Taper Finishing Cut)
G00 X19.75981 Z1.00000
G18 G42.1 D0.8 L2 G01 X19.86019 Z-1.00000
G01 X24.07615 Z-85.00000
G01 X31.00000 Z-85.00000
G40 G00 X31.0000 Z-84.0000
(Footer)
M30
(End of Footer)
