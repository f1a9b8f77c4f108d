(Taper to be Machined = Worked example )
(Start Point X30.0000 Z0.0000)
(Clearances X1.00 Z1.00)
(Depth of Cut    Roughing:0.00    Finish:0.05)
(The Work is faced to Z = -1.0000)
(Set Absolute Units, Set Units, Set Diameter/Radius Mode, Set Feedrate Mode)
G90 G21 G7 G94 
(Rapid Move to start point + X Clearance + Z Clearance)
G00 X31.0000 Z1.0000
F1
