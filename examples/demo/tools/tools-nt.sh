#!/bin/sh
# Stands in for the tools installer of the Windows NT family.
echo "Example Product: the tools for Windows NT would install here."
