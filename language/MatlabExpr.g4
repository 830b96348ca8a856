grammar MatlabExpr;

program
    : statementList EOF
    ;

statementList
    : (';' | NEWLINE)* statement ((';' | NEWLINE)+ statement)* (';' | NEWLINE)*
    | (';' | NEWLINE)*
    ;

statement
    : assignment
    | expression
    | forStatement
    | whileStatement
    | ifStatement
    ;

assignment
    : (ID | matrixAccess) '=' expression
    | '[' idList ']' '=' expression
    ;

idList
    : ID (',' ID)*
    ;

forStatement
    : FOR ID '=' expression conditionBody END
    ;

whileStatement
    : WHILE expression conditionBody END
    ;

ifStatement
    : IF expression conditionBody elseifClause* elseClause? END
    ;

elseifClause
    : ELSEIF expression conditionBody
    ;

elseClause
    : ELSE statementList
    ;

expression
    : logicalOrExpr (':' logicalOrExpr (':' logicalOrExpr)?)?
    | ':'
    ;

logicalOrExpr
    : logicalAndExpr ('||' logicalAndExpr)*
    ;

logicalAndExpr
    : relationalExpr ('&&' relationalExpr)*
    ;

relationalExpr
    : additiveExpr (('<' | '<=' | '>' | '>=' | '==' | '~=') additiveExpr)*
    ;

additiveExpr
    : multiplicativeExpr (('+' | '-') multiplicativeExpr)*
    ;

multiplicativeExpr
    : unaryExpr (('*' | '/' | DOTMUL | DOTDIV | BACKSLASH | DOTBACKSLASH) unaryExpr)*
    ;

unaryExpr
    : ('+' | '-' | '~') unaryExpr
    | powerExpr
    ;

powerExpr
    : postfixExpr (('^' | DOTPOW) postfixExpr)?
    ;

postfixExpr
    : primaryExpr postfixOp*
    ;

postfixOp
    : '\''
    | DOTTRANSPOSE
    | '(' exprList ')'
    | '{' exprList '}'
    | '.' ID
    ;

primaryExpr
    : NUMBER
    | ID
    | STRING
    | matrixLiteral
    | '(' expression ')'
    ;

matrixLiteral
    : '[' matrixRows? ']'
    ;

matrixRows
    : matrixRow (';' matrixRow)*
    ;

matrixRow
    : expression (',' expression)*
    ;

matrixAccess
    : ID '(' exprList ')'
    ;

exprList
    : (expression (',' expression)*)?
    ;

// A body right after a condition or range: either a separator first, or a
// first statement whose first token no expression continues with. Were a
// body allowed to start with '+', '-', '(' or ':', every operator of an
// expression before it could also start the body, and each such choice would
// look ahead to the end of the expression.
conditionBody
    : (';' | NEWLINE) statementList
    | leadStatement ((';' | NEWLINE)+ statement)* (';' | NEWLINE)*
    |
    ;

leadStatement
    : assignment
    | leadExpression
    | forStatement
    | whileStatement
    | ifStatement
    ;

// The operator levels of an expression after its first operand, from the
// tightest binding outwards; the operands are grouped from the left.
leadExpression
    : leadOperand
      (('*' | '/' | DOTMUL | DOTDIV | BACKSLASH | DOTBACKSLASH) unaryExpr)*
      (('+' | '-') multiplicativeExpr)*
      (('<' | '<=' | '>' | '>=' | '==' | '~=') additiveExpr)*
      ('&&' relationalExpr)*
      ('||' logicalAndExpr)*
      (':' logicalOrExpr (':' logicalOrExpr)?)?
    ;

leadOperand
    : '~' unaryExpr
    | (NUMBER | ID | STRING | matrixLiteral) postfixOp* (('^' | DOTPOW) postfixExpr)?
    ;

FOR : 'for' ;
WHILE : 'while' ;
IF : 'if' ;
ELSEIF : 'elseif' ;
ELSE : 'else' ;
END : 'end' ;
DOTMUL : '.*' ;
DOTDIV : './' ;
DOTPOW : '.^' ;
BACKSLASH : '\\' ;
DOTBACKSLASH : '.\\' ;

NUMBER
    : [0-9]+ ('.' [0-9]+)? ([eE] [+-]? [0-9]+)?
    | '.' [0-9]+ ([eE] [+-]? [0-9]+)?
    ;

ID : [a-zA-Z_] [a-zA-Z_0-9]* ;

STRING
    : '\'' ~['\r\n]* '\''
    | '"' ~["\r\n]* '"'
    ;

NEWLINE : '\r'? '\n' ;
COMMENT : '%' ~[\r\n]* -> skip ;
WS : [ \t]+ -> skip ;
// Last, so the token numbers before it stay as they are.
DOTTRANSPOSE : '.\'' ;
