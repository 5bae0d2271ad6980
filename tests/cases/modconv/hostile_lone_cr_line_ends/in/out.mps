an MPS file of an earlier run
