<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Hint: %1</source>
        <translation>提示: %1</translation>
    </message>
    <message>
        <source>Error: Operation &apos;%1&apos; failed</source>
        <translation>错误: 操作“%1”失败</translation>
    </message>
    <message>
        <source>Operation successful: %1</source>
        <translation>操作成功: %1</translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation>用法: %1 %2</translation>
    </message>
</context>
</TS>
