#!/usr/bin/env python3
"""A contact sheet of atlas sprites, for looking at what a screen's sprite indices show.

Usage: contact_sheet.py BUILD_DIR OUT.png INDEX [INDEX ...]
Reads the pages and tables the atlas generator wrote into BUILD_DIR/generated/atlas and lays the
named sprites out eight to a row, each scaled into a 128-pixel cell, in the order given; "-"
leaves a cell empty, so that a row can end early.
"""
import ctypes, re, sys, zlib, struct
if len(sys.argv) < 4:
    sys.exit(__doc__)
d=sys.argv[1].rstrip('/')+'/generated/atlas/'
src=open(d+'atlas_tables.cpp').read()
def block(name):
    i=src.index(name); j=src.index('}};',i); return src[i:j]
table=[tuple(map(int,m)) for m in re.findall(r'\{(\d+),(\d+),(\d+)\}', block('SPRITE_TABLE ='))]
rects=[tuple(map(int,m)) for m in re.findall(r'\{(\d+),(\d+),(\d+),(\d+)\}', block('SPRITE_RECTS ='))]
pages=re.findall(r'\{"(\w+)", (\d+), (\d+), [\d.]+f\}', src)
lib=ctypes.CDLL('libwebp.so.7')
lib.WebPDecodeRGBA.restype=ctypes.POINTER(ctypes.c_uint8)
cache={}
def page(p):
    if p not in cache:
        data=open(d+pages[p][0]+'.webp','rb').read()
        w=ctypes.c_int(); h=ctypes.c_int()
        ptr=lib.WebPDecodeRGBA(data,len(data),ctypes.byref(w),ctypes.byref(h))
        cache[p]=(w.value,h.value,ctypes.string_at(ptr,w.value*h.value*4))
    return cache[p]
ids=[None if a=='-' else int(a) for a in sys.argv[3:]]
cell=128; cols=min(8,len(ids)); rows=(len(ids)+cols-1)//cols
W,H=cols*cell,rows*cell
out=bytearray(b'\x30\x30\x38\xff'*(W*H))
for n,i in enumerate(ids):
    if i is None: continue
    p=table[i][0]; x,y,w,h=rects[i]; pw,ph,px=page(p)
    s=max(w,h); sc=(cell-8)/s
    ox=(n%cols)*cell+4; oy=(n//cols)*cell+4
    for yy in range(int(h*sc)):
        for xx in range(int(w*sc)):
            sx=x+int(xx/sc); sy=y+int(yy/sc)
            o=(sy*pw+sx)*4; a=px[o+3]/255
            t=((oy+yy)*W+ox+xx)*4
            for k in range(3): out[t+k]=int(px[o+k]*a+out[t+k]*(1-a))
def chunk(t,b): return struct.pack('>I',len(b))+t+b+struct.pack('>I',zlib.crc32(t+b)&0xffffffff)
raw=b''.join(b'\0'+bytes(out[r*W*4:(r+1)*W*4]) for r in range(H))
open(sys.argv[2],'wb').write(b'\x89PNG\r\n\x1a\n'+chunk(b'IHDR',struct.pack('>IIBBBBB',W,H,8,6,0,0,0))+chunk(b'IDAT',zlib.compress(raw))+chunk(b'IEND',b''))
