# print of the command window: shows one value the program encoded as a
# Python literal (the placeholder below is replaced by that literal).

try:
    print(__NVR_VALUE__)
except Exception as e:
    print(f"错误: {e}")
