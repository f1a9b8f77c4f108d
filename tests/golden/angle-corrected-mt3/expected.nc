(Taper to be Machined = MT 3 )
(Start Point X30.0000 Z0.0000)
(Clearances X1.00 Z1.00)
(Depth of Cut    Roughing:1.00    Finish:0.10)
(The Work is faced to Z = -1.0000)
(Gauge fit: finishing cut moved X-0.02509)
(Header)
S800 M3
(End of Header)
(Set Absolute Units, Set Units, Set Diameter/Radius Mode, Set Feedrate Mode)
G90 G21 G7 G95 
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
(Angle corrected: measured 1:19.6078, catalogue 1:19.9243, finishing cut 1:20.2511 on diameter, turned about Z-80.0000)
(Taper Roughing Loop 1 )
G00 X28.6195 Z0.0000
G01 X28.6195 Z-1.0000
G01 X30.0000 Z-1.0000
G00 X31.0000 Z0.0000
G00 X29.6195 Z0.0000
(Taper Roughing Loop 2 )
G00 X27.2389 Z0.0000
G01 X27.2389 Z-1.0000
G01 X30.0000 Z-28.9574
G00 X31.0000 Z-27.9574
G00 X28.2389 Z0.0000
(Taper Roughing Loop 3 )
G00 X25.8584 Z0.0000
G01 X25.8584 Z-1.0000
G01 X30.0000 Z-56.9149
G00 X31.0000 Z-55.9149
G00 X26.8584 Z0.0000
(Taper Roughing Loop 4 )
G00 X24.4778 Z0.0000
G01 X24.4778 Z-1.0000
G01 X28.6258 Z-84.9000
G00 X29.6258 Z-83.9000
G00 X25.4778 Z0.0000
(Taper Roughing Loop 5 )
G00 X23.0973 Z0.0000
G01 X23.0973 Z-1.0000
G01 X27.2452 Z-84.9000
G00 X28.2452 Z-83.9000
G00 X24.0973 Z0.0000
(Taper Roughing Loop 6 )
G00 X21.7168 Z0.0000
G01 X21.7168 Z-1.0000
G01 X25.8647 Z-84.9000
G00 X26.8647 Z-83.9000
G00 X22.7168 Z0.0000
(Taper Roughing Loop 7 )
G00 X20.3362 Z0.0000
G01 X20.3362 Z-1.0000
G01 X24.4841 Z-84.9000
G00 X25.4841 Z-83.9000
G00 X21.3362 Z0.0000
(Taper Roughing Loop 8 )
G00 X20.0622 Z0.0000
G01 X20.0622 Z-1.0000
G01 X24.2102 Z-84.9000
G00 X25.2102 Z-83.9000
G00 X21.0622 Z0.0000
(Taper Finishing Cut)
G00 X19.89908 Z0.00000
G01 X19.89908 Z-1.00000
G01 X24.04700 Z-85.00000
G01 X31.00000 Z-85.00000
G00 X31.0000 Z-84.0000
(Footer)
M30
(End of Footer)
