-- @database VANTORIS_DOC

-- The purchase-request form (30) and the purchase status screen (275). The request form's
-- procedure follows its caller: a purchase context gives 8101 (the entry of a request),
-- any other caller 8199, whose steps are filed under the caller's name (CMER): from the
-- main window ("VELDO") the supervisor's position on a request typed by its number.
INSERT INTO VANTORIS18_FORMULARIO (CFS, FORMULARIO, CMS, SIT_REG) VALUES
 (30, 'COMPRA_FRMSOLICITACOMPRA', 15, 'E'), (275, 'COMPRA_FRMSTATUSCOMPRA', 15, 'E');

INSERT INTO vantoris_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
 (8101, 'SCPRA - SOLICITAÇÃO DE COMPRA', 30, 15, 'E'),
 (8102, 'SCPRA - ANALISE DE SOLICITAÇÃO DE COMPRA', 30, 15, 'E'),
 (12701, 'SCPRA - STATUS DE COMPRA', 30, 15, 'E'),
 (8199, 'CMER - SOLICITAÇÃO DE COMPRA', 30, 15, 'E'),
 (27501, 'STATUS DE COMPRA - COTAÇÕES', 275, 15, 'E');

INSERT INTO vantoris_doc_pke_processo (PKE, SEL, PROCESSO, PRC, CMER, SIT_REG) VALUES
 (705, 'SCPRA-SOLICITAR COMPRA', 'SCPRA - ENTRADA DA SOLICITAÇÃO E DOS SEUS ITEMS', 8101, NULL, 'E'),
 (706, 'SCPRA-POSICIONAR SOLICITAÇÃO (SUPERVISOR)', 'SCPRA - POSIÇÃO DO SUPERVISOR EM CADA ITEM', 8199, 'VELDO', 'E'),
 (707, 'SCPRA-ANALISE DE COMPRA', 'SCPRA - ANALISE DO DEPARTAMENTO DE COMPRAS', 8102, NULL, 'E'),
 (27510, 'STATUS-ACOMPANHAR COTAÇÕES DE COMPRA', 'STATUS DE COMPRA - COTAÇÕES, PEDIDOS E COMPRAS', 27501, NULL, 'E');
