NAME ROWS51
ROWS
 N cost
 L r1
 L r2
 L r3
 L r4
 L r5
 L r6
 L r7
 L r8
 L r9
 L r10
 L r11
 L r12
 L r13
 L r14
 L r15
 L r16
 L r17
 L r18
 L r19
 L r20
 L r21
 L r22
 L r23
 L r24
 L r25
 L r26
 L r27
 L r28
 L r29
 L r30
 L r31
 L r32
 L r33
 L r34
 L r35
 L r36
 L r37
 L r38
 L r39
 L r40
 L r41
 L r42
 L r43
 L r44
 L r45
 L r46
 L r47
 L r48
 L r49
 L r50
 L r51
COLUMNS
 v1 cost 1
 v1 r1 1
 v1 r2 1
 v1 r5 1
 v1 r8 1
 v1 r11 1
 v1 r14 1
 v1 r17 1
 v1 r20 1
 v1 r23 1
 v1 r26 1
 v1 r29 1
 v1 r32 1
 v1 r35 1
 v1 r38 1
 v1 r41 1
 v1 r44 1
 v1 r47 1
 v1 r50 1
 v2 cost 1
 v2 r1 1
 v2 r2 1
 v2 r4 1
 v2 r7 1
 v2 r10 1
 v2 r13 1
 v2 r16 1
 v2 r19 1
 v2 r22 1
 v2 r25 1
 v2 r28 1
 v2 r31 1
 v2 r34 1
 v2 r37 1
 v2 r40 1
 v2 r43 1
 v2 r46 1
 v2 r49 1
 v3 cost 1
 v3 r3 1
 v3 r6 1
 v3 r9 1
 v3 r12 1
 v3 r15 1
 v3 r18 1
 v3 r21 1
 v3 r24 1
 v3 r27 1
 v3 r30 1
 v3 r33 1
 v3 r36 1
 v3 r39 1
 v3 r42 1
 v3 r45 1
 v3 r48 1
 v3 r51 1
 v4 cost 1
 v4 r2 1
 v4 r4 1
 v4 r5 1
 v4 r8 1
 v4 r11 1
 v4 r14 1
 v4 r17 1
 v4 r20 1
 v4 r23 1
 v4 r26 1
 v4 r29 1
 v4 r32 1
 v4 r35 1
 v4 r38 1
 v4 r41 1
 v4 r44 1
 v4 r47 1
 v4 r50 1
 v5 cost 1
 v5 r1 1
 v5 r4 1
 v5 r5 1
 v5 r7 1
 v5 r10 1
 v5 r13 1
 v5 r16 1
 v5 r19 1
 v5 r22 1
 v5 r25 1
 v5 r28 1
 v5 r31 1
 v5 r34 1
 v5 r37 1
 v5 r40 1
 v5 r43 1
 v5 r46 1
 v5 r49 1
 v6 cost 1
 v6 r3 1
 v6 r6 1
 v6 r9 1
 v6 r12 1
 v6 r15 1
 v6 r18 1
 v6 r21 1
 v6 r24 1
 v6 r27 1
 v6 r30 1
 v6 r33 1
 v6 r36 1
 v6 r39 1
 v6 r42 1
 v6 r45 1
 v6 r48 1
 v6 r51 1
 v7 cost 1
 v7 r2 1
 v7 r5 1
 v7 r7 1
 v7 r8 1
 v7 r11 1
 v7 r14 1
 v7 r17 1
 v7 r20 1
 v7 r23 1
 v7 r26 1
 v7 r29 1
 v7 r32 1
 v7 r35 1
 v7 r38 1
 v7 r41 1
 v7 r44 1
 v7 r47 1
 v7 r50 1
 v8 cost 1
 v8 r1 1
 v8 r4 1
 v8 r7 1
 v8 r8 1
 v8 r10 1
 v8 r13 1
 v8 r16 1
 v8 r19 1
 v8 r22 1
 v8 r25 1
 v8 r28 1
 v8 r31 1
 v8 r34 1
 v8 r37 1
 v8 r40 1
 v8 r43 1
 v8 r46 1
 v8 r49 1
 v9 cost 1
 v9 r3 1
 v9 r6 1
 v9 r9 1
 v9 r12 1
 v9 r15 1
 v9 r18 1
 v9 r21 1
 v9 r24 1
 v9 r27 1
 v9 r30 1
 v9 r33 1
 v9 r36 1
 v9 r39 1
 v9 r42 1
 v9 r45 1
 v9 r48 1
 v9 r51 1
 v10 cost 1
 v10 r2 1
 v10 r5 1
 v10 r8 1
 v10 r10 1
 v10 r11 1
 v10 r14 1
 v10 r17 1
 v10 r20 1
 v10 r23 1
 v10 r26 1
 v10 r29 1
 v10 r32 1
 v10 r35 1
 v10 r38 1
 v10 r41 1
 v10 r44 1
 v10 r47 1
 v10 r50 1
RHS
 rhs r1 5
 rhs r2 5
 rhs r3 5
 rhs r4 5
 rhs r5 5
 rhs r6 5
 rhs r7 5
 rhs r8 5
 rhs r9 5
 rhs r10 5
 rhs r11 5
 rhs r12 5
 rhs r13 5
 rhs r14 5
 rhs r15 5
 rhs r16 5
 rhs r17 5
 rhs r18 5
 rhs r19 5
 rhs r20 5
 rhs r21 5
 rhs r22 5
 rhs r23 5
 rhs r24 5
 rhs r25 5
 rhs r26 5
 rhs r27 5
 rhs r28 5
 rhs r29 5
 rhs r30 5
 rhs r31 5
 rhs r32 5
 rhs r33 5
 rhs r34 5
 rhs r35 5
 rhs r36 5
 rhs r37 5
 rhs r38 5
 rhs r39 5
 rhs r40 5
 rhs r41 5
 rhs r42 5
 rhs r43 5
 rhs r44 5
 rhs r45 5
 rhs r46 5
 rhs r47 5
 rhs r48 5
 rhs r49 5
 rhs r50 5
 rhs r51 5
ENDATA
