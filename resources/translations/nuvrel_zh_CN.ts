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
    <message>
        <source>Fatal Error</source>
        <translation>致命错误</translation>
    </message>
    <message>
        <source>Unknown fatal error occurred during startup.</source>
        <translation>启动过程中发生未知的致命错误。</translation>
    </message>
</context>
<context>
    <name>NVRErrorHandler</name>
    <message>
        <source>Fatal Error</source>
        <translation>致命错误</translation>
    </message>
    <message>
        <source>A fatal error occurred: %1

The application will now exit.</source>
        <translation>发生致命错误: %1

应用程序即将退出。</translation>
    </message>
</context>
</TS>
