#!/bin/sh
# Stands in for a product's installer.
echo "Example Product: the installer would run here."
