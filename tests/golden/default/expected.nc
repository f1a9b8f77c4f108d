(WARNING. BAR DIAMETER TOO SMALL FOR TAPER SELECTED)
(Taper to be Machined = MT3 Taper Definition File Missing )
(Start Point X0.0000 Z0.0000)
(Clearances X1.00 Z1.00)
(Depth of Cut    Roughing:0.50    Finish:0.05)
(The Work is faced to Z = -1.0000)
(Set Absolute Units, Set Units, Set Diameter/Radius Mode, Set Feedrate Mode)
G90 G21 G7 G94 
(Rapid Move to start point + X Clearance + Z Clearance)
G00 X1.0000 Z1.0000
F1
(Facing End of work while at max diameter for max stiffness)
(Facing goes 0.0500 past Lathe CL to cut off centre pip)
(Face Roughing Loop 1 )
G00 X1.0000 Z0.0000
G01 X-0.0500 Z0.0000
G00 X1.0000 Z1.0000
G00 X1.0000 Z1.0000
(Face Roughing Loop 2 )
G00 X1.0000 Z-0.5000
G01 X-0.0500 Z-0.5000
G00 X1.0000 Z0.5000
G00 X1.0000 Z0.5000
(Face Roughing Loop 3 )
G00 X1.0000 Z-0.9500
G01 X-0.0500 Z-0.9500
G00 X1.0000 Z0.0500
G00 X1.0000 Z0.0500
(Face Finishing Cut)
G00 X1.0000 Z-1.0000
G01 X-0.0500 Z-1.0000
G01 X1.0000 Z0.0000
G00 X0.0000 Z0.0000
(Taper Roughing Loop 1 )
G00 X19.9292 Z0.0000
G01 X19.9292 Z-1.0000
G01 X0.0000 Z-1.0000
G00 X1.0000 Z0.0000
G00 X20.9292 Z0.0000
(Taper Finishing Cut)
G00 X19.86019 Z0.00000
G01 X19.86019 Z-1.00000
G01 X24.07615 Z-85.00000
G01 X1.00000 Z-85.00000
G00 X1.0000 Z-84.0000
