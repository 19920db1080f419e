#!/usr/bin/env bash
# Draws the app's images with ImageMagick, so that they can be redrawn and changed:
#   images/Iconos3.png              500 x 590  window icon: a spinel octahedron
#   images/Dossier-rouge-icon.png   256 x 256  the red folder on the open button
#   images/Logo_developers.png      100 x 51   About dialog, developers' logo
#   images/Logo_collaborators.png    50 x 52   About dialog, collaborators' logo
#   icons/tolvane.png               256 x 256  desktop menu icon, the octahedron again
# The sizes are part of the forms: the logos are shown unscaled.
set -euo pipefail
cd "$(dirname "$0")"
# No time stamps in the files, so a redraw without changes leaves them identical.
png_out=(-depth 8 -strip -define png:exclude-chunks=date,time)

# The octahedron {111} seen slightly from the left and above: four vertices on the girdle
# (left, front, right, back), one at the top and one at the bottom. Upper faces lighter than
# lower ones, edges on the far side dashed as in a crystal drawing.
top=250,22 bottom=250,568 left=32,298 right=468,298 front=215,383 back=285,215
edge='#4a0014'
convert -size 500x590 xc:none -stroke "$edge" -strokewidth 4 \
    -fill '#e04a70' -draw "polygon $top $left $front" \
    -fill '#c8204c' -draw "polygon $top $front $right" \
    -fill '#951238' -draw "polygon $bottom $left $front" \
    -fill '#6c0a28' -draw "polygon $bottom $front $right" \
    -stroke none -fill '#ffffff80' -draw "polygon 246,64 96,290 132,298" \
    -fill none -stroke "$edge" -strokewidth 2 -draw "stroke-dasharray 10 8
        line ${top/,/ } ${back/,/ } line ${left/,/ } ${back/,/ }
        line ${right/,/ } ${back/,/ } line ${bottom/,/ } ${back/,/ }" \
    -strokewidth 4 -draw "stroke-linejoin round stroke-linecap round
        line ${top/,/ } ${left/,/ } line ${top/,/ } ${front/,/ } line ${top/,/ } ${right/,/ }
        line ${bottom/,/ } ${left/,/ } line ${bottom/,/ } ${front/,/ }
        line ${bottom/,/ } ${right/,/ } line ${left/,/ } ${front/,/ }
        line ${front/,/ } ${right/,/ }" \
    "${png_out[@]}" images/Iconos3.png

# A plain red folder: tab, back, and the front flap with a highlight.
convert -size 256x256 xc:none -stroke '#7a0a0e' -strokewidth 4 \
    -fill '#b81c22' -draw "roundrectangle 18,40 118,90 10,10" \
    -fill '#cc2228' -draw "roundrectangle 18,62 238,220 10,10" \
    -fill '#e8383e' -draw "roundrectangle 22,96 234,218 10,10" \
    -stroke none -fill '#ffffff50' -draw "rectangle 34,108 222,116" \
    "${png_out[@]}" images/Dossier-rouge-icon.png

# Plain name plates for the About dialog.
convert -size 100x51 xc:'#1f4e8c' -fill white -font DejaVu-Sans-Bold -pointsize 20 \
    -gravity north -annotate +0+6 'TLV' -fill '#b8cdea' -font DejaVu-Sans -pointsize 10 \
    -annotate +0+33 'developers' "${png_out[@]}" images/Logo_developers.png
convert -size 50x52 xc:'#2e7d32' -fill white -font DejaVu-Sans-Bold -pointsize 14 \
    -gravity north -annotate +0+9 'TLV' -fill '#c8e6c9' -font DejaVu-Sans -pointsize 8 \
    -annotate +0+32 'partners' "${png_out[@]}" images/Logo_collaborators.png

convert images/Iconos3.png -resize 256x256 -gravity center -background none -extent 256x256 \
    "${png_out[@]}" icons/tolvane.png
