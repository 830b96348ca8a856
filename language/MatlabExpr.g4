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
    : FOR ID '=' expression statementList END
    ;

whileStatement
    : WHILE expression statementList END
    ;

ifStatement
    : IF expression statementList elseifClause* elseClause? END
    ;

elseifClause
    : ELSEIF expression statementList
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
