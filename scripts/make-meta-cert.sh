#!/usr/bin/env bash
# make-meta-cert.sh <folder> [host...]: a self-signed certificate for running the meta server
# locally: <folder>/meta-cert.pem and <folder>/meta-key.pem (mode 0600), valid for the given
# host names (default: localhost and 127.0.0.1) for 30 days. Clients trust it by naming
# meta-cert.pem as their certificate file. Not for deployment.
set -euo pipefail
dir=${1:?usage: make-meta-cert.sh <folder> [host...]}; shift || true
hosts=("$@"); ((${#hosts[@]})) || hosts=(localhost 127.0.0.1)
san=""
for h in "${hosts[@]}"; do
  if [[ $h =~ ^[0-9.]+$ || $h == *:* ]]; then san+="${san:+,}IP:$h"; else san+="${san:+,}DNS:$h"; fi
done
mkdir -p "$dir"
umask 077
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 30 \
  -subj "/CN=${hosts[0]}" -addext "subjectAltName=$san" \
  -keyout "$dir/meta-key.pem" -out "$dir/meta-cert.pem" 2>/dev/null
chmod 600 "$dir/meta-key.pem"
chmod 644 "$dir/meta-cert.pem"
echo "$dir/meta-cert.pem"
