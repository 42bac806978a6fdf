@echo off
rem Demo Product itself: shows its read-me.
start "" notepad.exe "%~dp0readme.txt"
