# Adds up the test cases in CTest's log. A program that reports no cases of its own counts as one, and so does one that
# fails without saying which case did. `status` is CTest's exit status.

/^\[  PASSED  \] [0-9]+ test/ { casesPassed += $4 }     # GoogleTest
/^\[  FAILED  \] .* ms\)$/    { casesFailed++ }
/^(#|ℹ) pass [0-9]+$/         { casesPassed += $3 }     # Node
/^(#|ℹ) fail [0-9]+$/         { casesFailed += $3 }

/^Test Passed\.$/ { passed += casesPassed ? casesPassed : 1 }
/^Test Failed\.$/ { passed += casesPassed; failed += casesFailed ? casesFailed : 1 }
/^Test (Passed|Failed)\.$/ { casesPassed = casesFailed = 0 }

END { printf "%d passed, %d failed\n", passed, (status && !failed) ? 1 : failed }
