# Sourced by the package checks. package_mode_faults DEB prints each entry
# of the package whose mode is not a Debian package's: folders and the
# program drwxr-xr-x and -rwxr-xr-x, every other file, and the control
# files, -rw-r--r--. Prints nothing when every mode is right.
package_mode_faults() {
    local package=$1
    dpkg-deb --fsys-tarfile "$package" | tar -tv | awk '
        $1 ~ /^d/          { if ($1 != "drwxr-xr-x") print $1 " " $NF; next }
        $NF ~ /\/bin\/[^\/]+$/ { if ($1 != "-rwxr-xr-x") print $1 " " $NF; next }
                           { if ($1 != "-rw-r--r--") print $1 " " $NF }'
    dpkg-deb --ctrl-tarfile "$package" | tar -tv | awk '$1 !~ /^d/ && $1 != "-rw-r--r--" { print $1 " control " $NF }'
}
