(Taper to be Machined = Worked example )
(Start Point X30.0000 Z0.0000)
(Clearances X1.00 Z1.00)
(Depth of Cut    Roughing:1.00    Finish:0.10)
(The Work is faced to Z = -1.0000)
(Set Absolute Units, Set Units, Set Diameter/Radius Mode, Set Feedrate Mode)
G90 G21 G7 G95 
(Rear toolpost: every X is written negative, behind the centre line)
(Tool, Spindle and Coolant)
T2 M6 G43
G97 S1592 M3
M8
G4 P2
(Rapid Move to start point + X Clearance + Z Clearance)
G00 X-31.0000 Z1.0000
F0.15
G96 D2200 S150
(Facing End of work while at max diameter for max stiffness)
(Facing goes 0.1000 past Lathe CL to cut off centre pip)
(Face Roughing Loop 1 )
G00 X-31.0000 Z0.0000
G01 X0.1000 Z0.0000
G00 X-1.0000 Z1.0000
G00 X-31.0000 Z1.0000
(Face Roughing Loop 2 )
G00 X-31.0000 Z-0.9000
G01 X0.1000 Z-0.9000
G00 X-1.0000 Z0.1000
G00 X-31.0000 Z0.1000
(Face Finishing Cut)
G00 X-31.0000 Z-1.0000
G01 X0.1000 Z-1.0000
G01 X-1.0000 Z0.0000
G00 X-30.0000 Z0.0000
(Taper Roughing Loop 1 )
G00 X-28.6199 Z0.0000
G01 X-28.6199 Z-1.0000
G01 X-30.0000 Z-1.0000
G00 X-31.0000 Z0.0000
G00 X-29.6199 Z0.0000
(Taper Roughing Loop 2 )
G00 X-27.2397 Z0.0000
G01 X-27.2397 Z-1.0000
G01 X-30.0000 Z-28.6026
G00 X-31.0000 Z-27.6026
G00 X-28.2397 Z0.0000
(Taper Roughing Loop 3 )
G00 X-25.8596 Z0.0000
G01 X-25.8596 Z-1.0000
G01 X-29.8596 Z-80.9000
G00 X-30.8596 Z-79.9000
G00 X-26.8596 Z0.0000
(Taper Roughing Loop 4 )
G00 X-24.4795 Z0.0000
G01 X-24.4795 Z-1.0000
G01 X-28.4795 Z-80.9000
G00 X-29.4795 Z-79.9000
G00 X-25.4795 Z0.0000
(Taper Roughing Loop 5 )
G00 X-23.0993 Z0.0000
G01 X-23.0993 Z-1.0000
G01 X-27.0993 Z-80.9000
G00 X-28.0993 Z-79.9000
G00 X-24.0993 Z0.0000
(Taper Roughing Loop 6 )
G00 X-21.7192 Z0.0000
G01 X-21.7192 Z-1.0000
G01 X-25.7192 Z-80.9000
G00 X-26.7192 Z-79.9000
G00 X-22.7192 Z0.0000
(Taper Roughing Loop 7 )
G00 X-20.3391 Z0.0000
G01 X-20.3391 Z-1.0000
G01 X-24.3391 Z-80.9000
G00 X-25.3391 Z-79.9000
G00 X-21.3391 Z0.0000
(Taper Roughing Loop 8 )
G00 X-20.1380 Z0.0000
G01 X-20.1380 Z-1.0000
G01 X-24.1380 Z-80.9000
G00 X-25.1380 Z-79.9000
G00 X-21.1380 Z0.0000
(Taper Finishing Cut)
G00 X-20.00000 Z0.00000
G01 X-20.00000 Z-1.00000
G01 X-24.00000 Z-81.00000
G01 X-31.00000 Z-81.00000
G00 X-31.0000 Z-80.0000
(Coolant and Spindle Off, Tool Away)
M9
M5
G28 X-31.0000
G28 Z-80.0000
M30
