(Taper to be Machined = Worked example )
(Start Point X30.0000 Z0.0000)
(Clearances X1.00 Z1.00)
(Depth of Cut    Roughing:1.00    Finish:0.10)
(The Work is faced to Z = -1.0000)
(Set Absolute Units, Set Units, Set Feedrate Mode)
G90 G21 G95 
(X is a diameter: the machine must be set to diameter mode)
(Tool, Spindle and Coolant)
T0202
G97 S1200 M3
M8
G4 P2.
(Rapid Move to start point + X Clearance + Z Clearance)
G00 X31.0000 Z1.0000
F0.15
(Facing End of work while at max diameter for max stiffness)
(Facing goes 0.1000 past Lathe CL to cut off centre pip)
(Face Roughing Loop 1 )
G00 X31.0000 Z0.0000
G01 X-0.1000 Z0.0000
G00 X1.0000 Z1.0000
G00 X31.0000 Z1.0000
(Face Roughing Loop 2 )
G00 X31.0000 Z-0.9000
G01 X-0.1000 Z-0.9000
G00 X1.0000 Z0.1000
G00 X31.0000 Z0.1000
(Face Finishing Cut)
G00 X31.0000 Z-1.0000
G01 X-0.1000 Z-1.0000
G01 X1.0000 Z0.0000
G00 X30.0000 Z0.0000
(Taper Roughing Loop 1 )
G00 X28.6199 Z0.0000
G01 X28.6199 Z-1.0000
G01 X30.0000 Z-1.0000
G00 X31.0000 Z0.0000
G00 X29.6199 Z0.0000
(Taper Roughing Loop 2 )
G00 X27.2397 Z0.0000
G01 X27.2397 Z-1.0000
G01 X30.0000 Z-28.6026
G00 X31.0000 Z-27.6026
G00 X28.2397 Z0.0000
(Taper Roughing Loop 3 )
G00 X25.8596 Z0.0000
G01 X25.8596 Z-1.0000
G01 X29.8596 Z-80.9000
G00 X30.8596 Z-79.9000
G00 X26.8596 Z0.0000
(Taper Roughing Loop 4 )
G00 X24.4795 Z0.0000
G01 X24.4795 Z-1.0000
G01 X28.4795 Z-80.9000
G00 X29.4795 Z-79.9000
G00 X25.4795 Z0.0000
(Taper Roughing Loop 5 )
G00 X23.0993 Z0.0000
G01 X23.0993 Z-1.0000
G01 X27.0993 Z-80.9000
G00 X28.0993 Z-79.9000
G00 X24.0993 Z0.0000
(Taper Roughing Loop 6 )
G00 X21.7192 Z0.0000
G01 X21.7192 Z-1.0000
G01 X25.7192 Z-80.9000
G00 X26.7192 Z-79.9000
G00 X22.7192 Z0.0000
(Taper Roughing Loop 7 )
G00 X20.3391 Z0.0000
G01 X20.3391 Z-1.0000
G01 X24.3391 Z-80.9000
G00 X25.3391 Z-79.9000
G00 X21.3391 Z0.0000
(Taper Roughing Loop 8 )
G00 X20.1380 Z0.0000
G01 X20.1380 Z-1.0000
G01 X24.1380 Z-80.9000
G00 X25.1380 Z-79.9000
G00 X21.1380 Z0.0000
(Taper Finishing Cut)
G00 X20.00000 Z0.00000
G01 X20.00000 Z-1.00000
G01 X24.00000 Z-81.00000
G01 X31.00000 Z-81.00000
G00 X31.0000 Z-80.0000
(Coolant and Spindle Off, Tool Away)
M9
M5
G00 X32.0000
G28
M30
