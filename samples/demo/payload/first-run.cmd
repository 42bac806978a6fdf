@echo off
rem Run by the setup once everything is installed; the setup waits until it ends.
echo Demo Product was set up for %USERNAME%.> "%~dp0first-run.txt"
