#!/bin/sh
# Stands in for the tools installer of the Windows 95/98 family.
echo "Example Product: the tools for Windows 95/98 would install here."
